[
  {"time": 2,  "monsterId": 10, "count": 11, "timeInterval": 0.55, "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["3_9_2"]},
  {"time": 9,  "monsterId": 10, "count": 11, "timeInterval": 0.55, "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["3_9_3"]},
  {"time": 16, "monsterId": 13, "count": 16, "timeInterval": 0.3,  "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["3_9_b"]},
  {"time": 22, "monsterId": 17, "count": 3,  "timeInterval": 1.35, "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["3_9_1"]},
  {"time": 34, "monsterId": 34, "count": 1,  "timeInterval": 0,    "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["3_9_3"]},
  {"time": 36, "monsterId": 10, "count": 17, "timeInterval": 0.55, "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["3_9_2"]},
  {"time": 40, "monsterId": 9,  "count": 17, "timeInterval": 0.45, "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["3_9_3"]},
  {"time": 46, "monsterId": 20, "count": 8,  "timeInterval": 0.65, "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["3_9_a"]},
  {"time": 52, "monsterId": 26, "count": 8,  "timeInterval": 0.55, "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["3_9_4"]},
  {"time": 57, "monsterId": 35, "count": 1,  "timeInterval": 0,    "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["3_9_2"]},
  {"time": 68, "monsterId": 34, "count": 2,  "timeInterval": 3,    "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["3_9_2", "3_9_3"]},
  {"time": 70, "monsterId": 21, "count": 3,  "timeInterval": 2,    "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["3_9_2", "3_9_3"]},
  {"time": 73, "monsterId": 10, "count": 13, "timeInterval": 0.6,  "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["3_9_2"]},
  {"time": 75, "monsterId": 10, "count": 13, "timeInterval": 0.6,  "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["3_9_3"]},
  {"time": 83, "monsterId": 13, "count": 16, "timeInterval": 0.3,  "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["3_9_c"]},
  {"time": 87, "monsterId": 17, "count": 4,  "timeInterval": 1.35, "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["3_9_1", "3_9_4"]},
  {"time": 93, "monsterId": 9,  "count": 16, "timeInterval": 0.3,  "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["3_9_1", "3_9_4"]}
]
