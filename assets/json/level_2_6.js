[
  {"time": 2,  "monsterId": 7,  "count": 11, "timeInterval": 0.75, "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["2_6_2", "2_6_3"]},
  {"time": 10, "monsterId": 3,  "count": 13, "timeInterval": 0.5,  "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["2_6_1"]},
  {"time": 16, "monsterId": 7,  "count": 8,  "timeInterval": 1,    "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["2_6_4"]},
  {"time": 22, "monsterId": 6,  "count": 13, "timeInterval": 0.35, "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["2_6_a"]},
  {"time": 33, "monsterId": 31, "count": 1,  "timeInterval": 0,    "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["2_6_2"]},
  {"time": 36, "monsterId": 7,  "count": 19, "timeInterval": 0.65, "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["2_6_2", "2_6_3"]},
  {"time": 42, "monsterId": 19, "count": 6,  "timeInterval": 0.9,  "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["2_6_c"]},
  {"time": 47, "monsterId": 14, "count": 8,  "timeInterval": 0.75, "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["2_6_1"]},
  {"time": 52, "monsterId": 6,  "count": 13, "timeInterval": 0.3,  "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["2_6_b"]},
  {"time": 63, "monsterId": 31, "count": 2,  "timeInterval": 3,    "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["2_6_2", "2_6_3"]},
  {"time": 66, "monsterId": 15, "count": 3,  "timeInterval": 2.65, "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["2_6_2", "2_6_3"]},
  {"time": 68, "monsterId": 7,  "count": 10, "timeInterval": 0.8,  "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["2_6_1", "2_6_4"]},
  {"time": 75, "monsterId": 3,  "count": 18, "timeInterval": 0.4,  "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["2_6_2", "2_6_3"]},
  {"time": 80, "monsterId": 22, "count": 5,  "timeInterval": 1.3,  "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["2_6_1", "2_6_4"]},
  {"time": 85, "monsterId": 6,  "count": 13, "timeInterval": 0.4,  "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["2_6_a", "2_6_b"]}
]
