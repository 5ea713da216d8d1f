[
  {"time": 2,  "monsterId": 5,  "count": 5,  "timeInterval": 1.45, "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["1_9_4"]},
  {"time": 8,  "monsterId": 8,  "count": 10, "timeInterval": 0.5,  "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["1_9_6"]},
  {"time": 14, "monsterId": 5,  "count": 5,  "timeInterval": 1.45, "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["1_9_2"]},
  {"time": 20, "monsterId": 2,  "count": 8,  "timeInterval": 0.6,  "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["1_9_b"]},
  {"time": 24, "monsterId": 30, "count": 1,  "timeInterval": 0,    "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["1_9_3"]},
  {"time": 35, "monsterId": 4,  "count": 6,  "timeInterval": 1,    "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["1_9_3"]},
  {"time": 38, "monsterId": 11, "count": 4,  "timeInterval": 1.2,  "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["1_9_1"]},
  {"time": 43, "monsterId": 12, "count": 6,  "timeInterval": 1,    "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["1_9_c"]},
  {"time": 48, "monsterId": 1,  "count": 12, "timeInterval": 0.6,  "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["1_9_5"]},
  {"time": 53, "monsterId": 29, "count": 1,  "timeInterval": 0,    "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["1_9_4"]},
  {"time": 64, "monsterId": 28, "count": 1,  "timeInterval": 0,    "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["1_9_2"]},
  {"time": 67, "monsterId": 5,  "count": 12, "timeInterval": 0.95, "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["1_9_2", "1_9_4"]},
  {"time": 71, "monsterId": 8,  "count": 12, "timeInterval": 0.45, "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["1_9_1"]},
  {"time": 77, "monsterId": 18, "count": 3,  "timeInterval": 2,    "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["1_9_4"]},
  {"time": 80, "monsterId": 8,  "count": 12, "timeInterval": 0.45, "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["1_9_6"]},
  {"time": 85, "monsterId": 2,  "count": 12, "timeInterval": 0.4,  "monsterLevel": 9, "monsterGrade": 0, "monsterType": 1, "path": ["1_9_a"]}
]
