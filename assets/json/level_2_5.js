[
  {"time": 2,  "monsterId": 19, "count": 3,  "timeInterval": 2,    "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["2_5_c"]},
  {"time": 5,  "monsterId": 3,  "count": 11, "timeInterval": 0.5,  "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["2_5_4"]},
  {"time": 11, "monsterId": 3,  "count": 11, "timeInterval": 0.5,  "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["2_5_1"]},
  {"time": 17, "monsterId": 7,  "count": 8,  "timeInterval": 1,    "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["2_5_3"]},
  {"time": 23, "monsterId": 19, "count": 3,  "timeInterval": 1.35, "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["2_5_a"]},
  {"time": 34, "monsterId": 14, "count": 8,  "timeInterval": 0.75, "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["2_5_2"]},
  {"time": 39, "monsterId": 19, "count": 6,  "timeInterval": 0.9,  "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["2_5_b"]},
  {"time": 44, "monsterId": 7,  "count": 9,  "timeInterval": 1,    "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["2_5_2"]},
  {"time": 49, "monsterId": 6,  "count": 15, "timeInterval": 0.3,  "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["2_5_c"]},
  {"time": 54, "monsterId": 32, "count": 1,  "timeInterval": 0,    "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["2_5_3"]},
  {"time": 64, "monsterId": 31, "count": 1,  "timeInterval": 0,    "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["2_5_2"]},
  {"time": 67, "monsterId": 19, "count": 10, "timeInterval": 0.65, "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["2_5_a"]},
  {"time": 69, "monsterId": 3,  "count": 16, "timeInterval": 0.5,  "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["2_5_3"]},
  {"time": 70, "monsterId": 15, "count": 1,  "timeInterval": 0,    "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["2_5_2"]},
  {"time": 74, "monsterId": 22, "count": 10, "timeInterval": 0.8,  "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["2_5_4"]},
  {"time": 79, "monsterId": 19, "count": 10, "timeInterval": 0.65, "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["2_5_b"]},
  {"time": 83, "monsterId": 3,  "count": 16, "timeInterval": 0.5,  "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["2_5_1"]}
]
